#include "app/panelarrangement.h"
