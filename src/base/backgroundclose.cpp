#include "base/backgroundclose.h"

#include <thread>
#include <unistd.h>

void CloseInBackground(int descriptor) {
    std::thread([descriptor] { ::close(descriptor); }).detach();
}
