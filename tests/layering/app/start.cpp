#include "ui/main_form.h"
#include "platform/process.h"
