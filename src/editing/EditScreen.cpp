#include "window/frmFlash.h"

void frmFlash::mnuEditFlashcard_Click()
{
}

void frmFlash::cmdEditSave_Click()
{
}

void frmFlash::cmdEditExit_Click()
{
}
