#include "window/frmFlash.h"

void frmFlash::mnuOpenGame_Click()
{
}
