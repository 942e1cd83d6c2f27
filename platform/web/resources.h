// The program's own resources in the page.
#pragma once

namespace platform::web {

// Starts unpacking the built-in bitmap while the program starts: the page
// unpacks it in the background, and LoadBitmapResource takes the result.
void StartUnpackingResources();

}  // namespace platform::web
