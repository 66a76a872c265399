#include "window/frmFlash.h"

void frmFlash::cmdNextSideA_Click()
{
}

void frmFlash::cmdNextSideB_Click()
{
}

void frmFlash::cmdJump_Click()
{
}

void frmFlash::Check2_Click()
{
}
