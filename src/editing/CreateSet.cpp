#include "window/frmFlash.h"

void frmFlash::mnuCreatGame_Click()
{
}
