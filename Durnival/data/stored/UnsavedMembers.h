// A project only names its styles and arpeggio patterns, so before it is saved the user is offered to save those that
// have changed. A failure is shown, and stops nothing. [no lock held]
#pragma once

void CheckUnsavedStyles();
void CheckUnsavedArpeggios();
