#include "common/OrvikCommon.h"

OrvikCommon* OrvikCommon::getInstance() {
    static OrvikCommon* const instance = new OrvikCommon();   // never destroyed: used until the process ends
    return instance;
}
