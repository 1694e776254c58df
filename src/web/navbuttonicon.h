#pragma once

#include <QIcon>

/// The pictures of the six navigation buttons `picNav`: 0 refresh, 1 back, 2 forward, 3 stop,
/// 4 copy the address, 5 help. Drawn at 16 by 15 pixels, with a sharp copy for high-density
/// screens; an unknown button gives an empty icon.
QIcon NavButtonIcon(int button);
