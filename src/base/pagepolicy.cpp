#include "base/pagepolicy.h"

namespace PagePolicy {

QString meta(Frames frames) {
    const QString frameSources =
        frames == Frames::None ? QStringLiteral("'none'") : QStringLiteral("http: https: 'self'");
    return QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" content=\"script-src "
                          "'none'; object-src 'none'; base-uri 'none'; form-action 'none'; "
                          "frame-src ") +
           frameSources + QStringLiteral("\">");
}

QString head(Frames frames) {
    return QStringLiteral("<head>") + meta(frames) + QStringLiteral("</head>");
}

} // namespace PagePolicy
