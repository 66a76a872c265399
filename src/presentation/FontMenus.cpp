#include "window/frmFlash.h"

void frmFlash::fontSizeItem_Click(QAction *)
{
}

void frmFlash::fontColorItem_Click(QAction *)
{
}
