#pragma once

#include <QString>

class Browser;

/// One navigation of a tab browser or the broker browser, as each step of the navigation hook
/// sees it: a step may cancel it, and the steps after it still see it, cancelled.
struct NavigationRequest {
    Browser *browser = nullptr;
    QString address;
    /// One of the five tab browsers, not the broker browser.
    bool inTab = false;
    /// The tab browser in front.
    bool inCurrentTab = false;
    bool cancelled = false;
};
