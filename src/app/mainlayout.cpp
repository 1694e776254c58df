#include "app/mainlayout.h"
