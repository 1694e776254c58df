#pragma once

#include <QString>

class SiteConfig;

/// What Browser Setup asks of the link that opened it once it closes, all false at load: the
/// help page, a problem report by mail, telling a friend, the colours applied again, the window
/// laid out again.
struct SetupRequests {
    bool help = false;
    bool problemReport = false;
    bool tellFriend = false;
    bool colours = false;
    bool layout = false;

    /// The address the current tab opens for the first chosen of the help page ("help.html" of
    /// the program's own web site), the problem report (a "mailto:" address of the support
    /// mailbox) and tell a friend (its "cgi-bin/tellfriend.cgi"); empty when none was chosen.
    QString pageAddress(const SiteConfig &sites) const;
};
