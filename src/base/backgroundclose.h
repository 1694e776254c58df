#pragma once

/// Closes `descriptor` on a thread of its own. The last descriptor of a file that a new version
/// has replaced frees the old one's blocks as it closes, which costs the kernel about a
/// millisecond per ten megabytes: the user's action need not wait for that.
void CloseInBackground(int descriptor);
