#include "uitestmain.h"

#include "web/webprofile.h"

namespace TestSupport {
void releaseWebProfile() {
    WebProfile::release();
}
} // namespace TestSupport
