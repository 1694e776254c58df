#pragma once

#include <QString>

struct TickerValues;

/// One custom link slot (101 to 170) as the settings store keeps it: seven values, each under
/// its key word followed by the slot number (Custom101, CustomT101, ...). A slot is empty while
/// its title is "< Custom >"; a defined one opens a web address (with the ticker put in for its
/// placeholders), a broker page, a page in a new window, an executable file or a stored Multi
/// Link.
struct CustomLink {
    /// The address, file path or Multi Link reference, as typed.
    QString address;
    QString title;
    /// Colour values as stored; 0 means none is stored.
    qint32 fore = 0;
    qint32 back = 0;
    bool broker = false;
    bool newWindow = false;
    bool executable = false;

    static CustomLink load(int slot);
    void store(int slot) const;

    /// The caption of an empty slot, "< Custom >".
    static QString emptyTitle();
    /// An empty slot in the colours of the "Unused <Custom>" group, as stored now.
    static CustomLink emptied();
    /// What a chosen colour is stored as: 0 means "no colour", so black is written 65793.
    static qint32 storedColor(qint32 value);

    bool isEmpty() const { return title == emptyTitle(); }
    /// The address names a stored Multi Link ("MULTILINK:" + title + ".mlnk").
    bool isMultiLink() const;
    /// The address holds a ticker placeholder, UCASETICK or LCASETICK.
    bool needsTicker() const;
    /// The address with the ticker put in: every LCASETICK, then every UCASETICK, exact case.
    /// LEFTONE is not replaced in a custom address.
    QString addressFor(const TickerValues &ticker) const;
    /// A web address of the tabs: no broker, new-window, executable or Multi Link slot. Only
    /// these take part in collecting a Multi Link.
    bool opensInTab() const;
};
