#include "portfolio/portfoliokeys.h"

#include "portfolio/portfoliostore.h"

namespace Setting {

NumberKey TickerList() {
    return inSettings("TickerList", 1);
}
NumberKey MinPortSize() {
    return inSettings("MinPortSize", 4);
}
FlagKey PortLabels() {
    return inSettings("PortLabels", true);
}
TextKey PortName(int portfolio) {
    return inSettings(slotted("PortName", portfolio), "Portfolio #" + QString::number(portfolio));
}
TextKey Stocks(int portfolio) {
    return inSettings(slotted("Stocks", portfolio));
}
NumberKey FontSize() {
    return inSettings("FontSize", 8);
}
FlagKey FontBold() {
    return inSettings("FontBold", false);
}
NumberKey TickDate() {
    return inSettings("TickDate", 0);
}
TextKey PortFileFolder() {
    return inSettings("PortFileFolder");
}

QList<SettingKey> portfolioKeys() {
    QList<SettingKey> keys = {TickerList(), MinPortSize(), PortLabels(),
                              FontSize(),   FontBold(),    TickDate()};
    for (int portfolio = 1; portfolio <= PortfolioStore::Count; ++portfolio)
        keys << PortName(portfolio) << Stocks(portfolio);
    return keys;
}

} // namespace Setting
