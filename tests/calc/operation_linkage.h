/*
 * Gives the linkage test one link from each of two files.
 */
#pragma once

#include "calc/links.h"

namespace calc::test_support {

TPointLink FirstFileLink();
TPointLink SecondFileLink();

}  // namespace calc::test_support
