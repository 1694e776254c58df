#pragma once

/// The hourglass around long work. Not nested: the normal pointer after any number of busy
/// calls, as the program's handlers expect.
void ShowBusyCursor();
void ShowNormalCursor();
