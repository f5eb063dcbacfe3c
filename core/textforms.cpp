#include "core/textforms.h"
