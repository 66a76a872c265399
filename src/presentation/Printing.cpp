#include "window/frmFlash.h"

void frmFlash::mnuPrint_Click()
{
}
