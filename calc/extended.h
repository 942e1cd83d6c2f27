// Extended: the 80-bit extended format of the x87 unit, in software, so that
// every compiler and CPU gives the same bits. Sign, 15-bit biased exponent,
// 64-bit significand with an explicit leading bit. Every result is rounded
// to 64 significant bits, to nearest with ties to even; results below the
// normal range become denormals (rounded once, at their own precision) or
// zero without a failure.
//
// Values are always finite: an operation whose result would leave the
// extended range, and a rounding to double beyond the double range, raise
// Exception(kOverflowMessage) instead of giving a result. A division by
// zero raises kDivisionByZeroMessage; 0 / 0 and a round to an integer
// outside int64 raise kInvalidOperationMessage, as the hardware's working
// mode does.
//
// The operations and conversions are inline (one header each,
// calc/extended_*.h): each is a few dozen instructions, and a call would
// cost a good part of that.
#pragma once

#include "calc/extended_add.h"
#include "calc/extended_convert.h"
#include "calc/extended_divide.h"
#include "calc/extended_multiply.h"
#include "calc/extended_type.h"
