#include "app/recordfile.h"
