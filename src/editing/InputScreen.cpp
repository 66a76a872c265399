#include "window/frmFlash.h"

void frmFlash::mnuAddFlashcard_Click()
{
}

void frmFlash::cmdSave_Click()
{
}

void frmFlash::cmdExitSave_Click()
{
}
