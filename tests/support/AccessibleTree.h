#pragma once
// A window's accessibility tree as a screen reader reads it (QAccessible): every interface under a
// window, and the controls a reader cannot name. Item views give an interface per cell, so at most
// `rowsPerView` children of a list are walked: what is true of its rows is true of the first few.
#include <QAccessible>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

// The interface a reader gets for a widget or a window; never null for a widget.
inline QAccessibleInterface* AccessibleOf(QObject* object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    if (!accessible)
        qFatal("no accessible interface");
    return accessible;
}

inline QString AccessibleName(QObject* object) { return AccessibleOf(object)->text(QAccessible::Name); }
inline QString AccessibleDescription(QObject* object) { return AccessibleOf(object)->text(QAccessible::Description); }

// `root` and everything under it, depth first.
inline QList<QAccessibleInterface*> AccessibleTree(QAccessibleInterface* root, int rowsPerView = 20)
{
    QList<QAccessibleInterface*> tree{root};
    const bool view =
        root->role() == QAccessible::List || root->role() == QAccessible::Table || root->role() == QAccessible::Tree;
    const int children = view ? std::min(root->childCount(), rowsPerView) : root->childCount();
    for (int i = 0; i < children; ++i)
        if (QAccessibleInterface* child = root->child(i))
            tree += AccessibleTree(child, rowsPerView);
    return tree;
}

// How a test names an interface in a failure: its class, object name and role.
inline QString Describe(QAccessibleInterface* accessible)
{
    QObject* object = accessible->object();
    return QString("%1 '%2' (role %3)")
        .arg(object ? object->metaObject()->className() : "item")
        .arg(object ? object->objectName() : QString())
        .arg(int(accessible->role()));
}

// A control the user can reach: one that takes the focus, or a menu entry (which a menu highlights
// without giving it the focus).
inline bool Reachable(QAccessibleInterface* accessible)
{
    return accessible->state().focusable || accessible->role() == QAccessible::MenuItem;
}

// The controls under `window` that the user can reach but that have no name to be announced by.
inline QStringList UnnamedReachableControls(QWidget* window)
{
    QStringList unnamed;
    for (QAccessibleInterface* accessible : AccessibleTree(AccessibleOf(window)))
        if (Reachable(accessible) && accessible->text(QAccessible::Name).trimmed().isEmpty())
            unnamed.append(Describe(accessible));
    return unnamed;
}

// How many controls under `window` the user can reach: a walk that found none proved nothing.
inline int ReachableControls(QWidget* window)
{
    int reachable = 0;
    for (QAccessibleInterface* accessible : AccessibleTree(AccessibleOf(window)))
        reachable += Reachable(accessible) ? 1 : 0;
    return reachable;
}
