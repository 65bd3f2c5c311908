/*
 * Builds the four models' data in a fixed order on the first call; a static flag makes later calls
 * return at once.
 */
#include "models/models.h"

#include "models/asteroid/asteroid.h"
#include "models/backdrop/backdrop.h"
#include "models/dromid/dromid.h"
#include "models/korvan/korvan.h"

void BuildModels() {
    static bool built = false;
    if (built)
        return;
    BuildKorvanData();
    BuildDromidData();
    BuildBackdropData();
    BuildAsteroidData();
    built = true;
}
