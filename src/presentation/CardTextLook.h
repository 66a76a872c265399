#pragma once

#include <QColor>
#include <QList>
#include <QObject>

#include <optional>
#include <utility>
#include <vector>

class CardTextBox;
class QAction;
class QMenu;
class QMenuBar;
class Settings;

// The size and colour of the card text, with the Font Size and Font Color menus that choose
// them. A choice applies to every box that holds card text and is remembered in the settings;
// the last choices come back when the window is made. Until the user chooses a size, the size
// nearest the boxes' own is marked; until a colour is chosen, no colour is, and each box keeps
// the face it was made with.
class CardTextLook : public QObject {
    Q_OBJECT
public:
    // Adds the two menus to the bar.
    CardTextLook(QMenuBar *menuBar, QList<CardTextBox *> boxes, Settings &settings, QObject *parent);

    // The size the card text was left at, nothing on a first start. The boxes are made at it:
    // made at another size, each would load a font for that size only to drop it at once.
    static std::optional<qreal> rememberedPoints(const Settings &settings);

    // The colour marked in the Font Color menu, nothing while none is.
    std::optional<QColor> markedColour() const;

    QMenu *sizeMenu() const { return sizeMenu_; }
    QMenu *colourMenu() const { return colourMenu_; }

private:
    struct SizeItem {
        QAction *item;
        qreal points;
        const char *remembered;
    };
    struct ColourItem {
        QAction *item;
        QColor colour;
        const char *remembered;
    };

    void createMenus(QMenuBar *menuBar);
    void restore();
    void markNearestSize();
    void chooseSize(const QAction *chosen);
    void chooseColour(const QAction *chosen);

    QList<CardTextBox *> boxes_;
    Settings &settings_;
    QMenu *sizeMenu_ = nullptr;
    QMenu *colourMenu_ = nullptr;
    std::vector<SizeItem> sizes_;
    // In the order the marks are set and read, not the menu's order.
    std::vector<ColourItem> colours_;
};
