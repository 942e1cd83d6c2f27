#include "calc/values.h"
#include "platform/window.h"
