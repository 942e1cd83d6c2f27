#pragma once

#include "calc/links.h"

namespace calc::testing {

TPointLink FirstFileLink();
TPointLink SecondFileLink();

}  // namespace calc::testing
