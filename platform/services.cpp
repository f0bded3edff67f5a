/*
 * Holds one process-wide set of services, empty until set; setting replaces it whole.
 */
#include "platform/services.h"

namespace platform {

namespace {
Services& slot() {
    static Services services;
    return services;
}
}  // namespace

const Services& appServices() {
    return slot();
}

void setAppServices(const Services& services) {
    slot() = services;
}

}  // namespace platform
