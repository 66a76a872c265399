#include "window/frmFlash.h"

void frmFlash::mnuDeleteSet_Click()
{
}
