#include "support/Stage.h"
