#pragma once

// Returns every global of the libraries under test to its just-constructed state, later
// libraries first.
void ResetAllGlobals();
