#include "platform/window.h"
#include "platform/fltk/form_window.h"
