#include "window/frmFlash.h"

void frmFlash::mnuFlashcard_Click()
{
}

void frmFlash::DeleteFlashcard()
{
}
