#include "scenes/frame.h"

GLUquadric* quadric;
