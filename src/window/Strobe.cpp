#include "window/frmFlash.h"

void frmFlash::Check1_Click()
{
}

void frmFlash::Check3_Click()
{
}

void frmFlash::Timer1_Timer()
{
}

void frmFlash::Timer2_Timer()
{
}

void frmFlash::Timer3_Timer()
{
}
