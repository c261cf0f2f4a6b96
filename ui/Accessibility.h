// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told of the program's own kinds of control beyond
// what Qt tells it of each widget: a control that shows a number is read as
// what it is followed by the number ("もんだいすう 3"), and the practice
// window as a window.
class QLabel;
class QLineEdit;
class QObject;
class QString;
class QWidget;

namespace mokupita {

// Hands Qt the accessible interfaces of those controls. Qt asks the factory
// installed last first, so this runs once the application object exists:
// every such control calls it as it is built; only the first call installs.
void installAccessibleKinds();

// Has a plain QLineEdit read as the program's own entries are, its text
// whole (Accessibility.cpp says why). Call it right after building the
// entry, before anything asks how it is read.
void readAsEntry(QLineEdit* entry);

// Tells a screen reader that what `object` is read as has changed.
void announceNameChange(QObject* object);

// Gives `widget` the description a screen reader reads with it, unless it
// has it already: Qt tells a screen reader of every description set,
// changed or not.
void setDescriptionIfChanged(QWidget* widget, const QString& description);

// A tally as a screen reader says it: its name and its number,
// "もんだいすう 3".
QString tallyReadAs(const QLabel* tally);

}  // namespace mokupita
