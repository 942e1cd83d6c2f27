// The number text conversions, all in one include: TextToReal,
// RealToText, IntToText, TextToInt and IntegerPower.
#pragma once

#include "calc/integer_power.h"
#include "calc/integer_text.h"
#include "calc/real_to_text.h"
#include "calc/text_to_real.h"
