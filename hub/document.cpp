#include "hub/document.h"

#include "hub/package_class.h"

namespace hub {

std::shared_ptr<runtime::DisplayObject> createDocument(const platform::Services& services,
                                                       const games::ModuleRegistry& modules) {
    platform::setAppServices(services);  // the game modules reach analytics there
    return PackageClass::create(services, modules);
}

}  // namespace hub
