// The window's controls, menus and menu items under the names the window's
// code gives them. The window keeps them to itself; what it shows of them is
// each one's object name, the name column of its table
// (window_description.cpp), which objectNameOf gives for the name in code.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QObject>
#include <QString>

#include <cstdlib>
#include <string>

#include "window/controls.h"
#include "window/window_description.h"

namespace velmora::test {

// Gives a test typed pointers to the controls, menus and menu items of a window it did not build.
// Most getters hand a member name to named, which turns it into an object name through
// objectNameOf and passes that to found, which searches the objects below controlsWindow(). A
// derived class supplies that window and the way a failed look-up is reported. Nothing is cached,
// so each call searches the window as it is at that moment. A getter either returns a pointer that
// is not null or ends the process, so callers need no check of their own.
class WindowControls {
 public:
  // Virtual because the class is an abstract base: deleting a derived object through a
  // WindowControls pointer is undefined without it.
  virtual ~WindowControls() = default;

  // Goes straight to found, so this string is the object name itself and needs no row in the
  // table. The string must equal what the window sets as its object name.
  ClientArea* clientArea() const { return found<ClientArea>("clientArea"); }
  // Main page.
  QLabel* randomStartCountLabel() const { return named<QLabel>("randomStartCountLabel"); }
  // The string is a key for objectNameOf, and the compiler checks neither its spelling nor the
  // type beside it. A getter whose key or type no longer matches the window still builds and fails
  // only when it is called.
  QLabel* sizeLabel() const { return named<QLabel>("sizeLabel"); }
  QLabel* printCountLabel() const { return named<QLabel>("printCountLabel"); }
  QLabel* startNumberLabel() const { return named<QLabel>("startNumberLabel"); }
  QLabel* distanceLabel() const { return named<QLabel>("distanceLabel"); }
  QLabel* lastNumberLabel() const { return named<QLabel>("lastNumberLabel"); }
  QLabel* countingQuestionLabel() const { return named<QLabel>("countingQuestionLabel"); }
  QLabel* fundamentalSquaresLabel() const { return named<QLabel>("fundamentalSquaresLabel"); }
  QLabel* shiftedSquaresLabel() const { return named<QLabel>("shiftedSquaresLabel"); }
  QLabel* rotatedSquaresLabel() const { return named<QLabel>("rotatedSquaresLabel"); }
  QLabel* completeSquaresCountLabel() const { return named<QLabel>("completeSquaresCountLabel"); }
  QLabel* blankCountLabel() const { return named<QLabel>("blankCountLabel"); }
  QLabel* magicTotalLabel() const { return named<QLabel>("magicTotalLabel"); }
  QLabel* largerThanPageLabel() const { return named<QLabel>("largerThanPageLabel"); }
  TextBox* randomStartCountBox() const { return named<TextBox>("randomStartCountBox"); }
  TextBox* sizeBox() const { return named<TextBox>("sizeBox"); }
  TextBox* printCountBox() const { return named<TextBox>("printCountBox"); }
  TextBox* startNumberBox() const { return named<TextBox>("startNumberBox"); }
  TextBox* distanceBox() const { return named<TextBox>("distanceBox"); }
  TextBox* blankCountBox() const { return named<TextBox>("blankCountBox"); }
  // The ending Box stands for two types here: startNumberBox is a TextBox, randomStartBox a
  // CheckBox. The template argument is part of the search, so asking for the wrong one fails even
  // though an object of that name exists.
  CheckBox* randomStartBox() const { return named<CheckBox>("randomStartBox"); }
  CheckBox* fillPageBox() const { return named<CheckBox>("fillPageBox"); }
  CommandButton* createButton() const { return named<CommandButton>("createButton"); }
  CommandButton* infoButton() const { return named<CommandButton>("infoButton"); }
  CommandButton* practiceButton() const { return named<CommandButton>("practiceButton"); }
  // Properties page.
  QLabel* propertiesHeading() const { return named<QLabel>("propertiesHeading"); }
  QLabel* fiveByFiveHeading() const { return named<QLabel>("fiveByFiveHeading"); }
  CheckBox* mainLinesBox() const { return named<CheckBox>("mainLinesBox"); }
  CheckBox* allDiagonalsBox() const { return named<CheckBox>("allDiagonalsBox"); }
  CheckBox* onlyMainCrossDiagonalsBox() const { return named<CheckBox>("onlyMainCrossDiagonalsBox"); }
  CheckBox* allCrossDiagonalsBox() const { return named<CheckBox>("allCrossDiagonalsBox"); }
  CheckBox* onlyMainCrossLinesBox() const { return named<CheckBox>("onlyMainCrossLinesBox"); }
  CheckBox* allCrossLinesBox() const { return named<CheckBox>("allCrossLinesBox"); }
  CheckBox* onlyMainScatteredCrossDiagonalsBox() const {
    return named<CheckBox>("onlyMainScatteredCrossDiagonalsBox");
  }
  CheckBox* allScatteredCrossDiagonalsBox() const { return named<CheckBox>("allScatteredCrossDiagonalsBox"); }
  CheckBox* onlyMainScatteredCrossLinesBox() const {
    return named<CheckBox>("onlyMainScatteredCrossLinesBox");
  }
  CheckBox* allScatteredCrossLinesBox() const { return named<CheckBox>("allScatteredCrossLinesBox"); }
  CommandButton* doneButton() const { return named<CommandButton>("doneButton"); }
  PictureBox* crossDiagonalsPicture() const { return named<PictureBox>("crossDiagonalsPicture"); }
  PictureBox* crossLinesPicture() const { return named<PictureBox>("crossLinesPicture"); }
  PictureBox* scatteredCrossDiagonalsPicture() const {
    return named<PictureBox>("scatteredCrossDiagonalsPicture");
  }
  PictureBox* scatteredCrossLinesPicture() const { return named<PictureBox>("scatteredCrossLinesPicture"); }
  // Information page.
  QLabel* magicSquareHeading() const { return named<QLabel>("magicSquareHeading"); }
  QLabel* magicSquareText() const { return named<QLabel>("magicSquareText"); }
  QLabel* completeSquareHeading() const { return named<QLabel>("completeSquareHeading"); }
  QLabel* completeSquareText() const { return named<QLabel>("completeSquareText"); }
  QLabel* majorDiagonalCaption() const { return named<QLabel>("majorDiagonalCaption"); }
  QLabel* minorDiagonalCaption() const { return named<QLabel>("minorDiagonalCaption"); }
  CommandButton* backButton() const { return named<CommandButton>("backButton"); }
  PictureBox* majorDiagonalPicture() const { return named<PictureBox>("majorDiagonalPicture"); }
  PictureBox* minorDiagonalPicture() const { return named<PictureBox>("minorDiagonalPicture"); }
  // The practice answer box and the two spare boxes.
  TextBox* answerBox() const { return named<TextBox>("answerBox"); }
  TextBox* firstSpareBox() const { return named<TextBox>("firstSpareBox"); }
  TextBox* secondSpareBox() const { return named<TextBox>("secondSpareBox"); }
  // The menus and their items.
  QMenu* optionsMenu() const { return named<QMenu>("optionsMenu"); }
  // Menus and items may sit at any depth, since the search goes through all descendants. They do
  // have to descend from the window as QObjects: an action that is only shown in a menu but has
  // its parent elsewhere is not found.
  QMenu* runMenu() const { return named<QMenu>("runMenu"); }
  QMenu* printOptionsMenu() const { return named<QMenu>("printOptionsMenu"); }
  QMenu* puzzleModeMenu() const { return named<QMenu>("puzzleModeMenu"); }
  QMenu* sizeMenu() const { return named<QMenu>("sizeMenu"); }
  QMenu* highlightMenu() const { return named<QMenu>("highlightMenu"); }
  QMenu* difficultyMenu() const { return named<QMenu>("difficultyMenu"); }
  QAction* quitItem() const { return named<QAction>("quitItem"); }
  QAction* abortPrintingItem() const { return named<QAction>("abortPrintingItem"); }
  QAction* newSquareItem() const { return named<QAction>("newSquareItem"); }
  QAction* startOverItem() const { return named<QAction>("startOverItem"); }
  QAction* quitPlayingItem() const { return named<QAction>("quitPlayingItem"); }
  QAction* printCompletedItem() const { return named<QAction>("printCompletedItem"); }
  QAction* printPuzzlesItem() const { return named<QAction>("printPuzzlesItem"); }
  QAction* printBothItem() const { return named<QAction>("printBothItem"); }
  QAction* highlightYesItem() const { return named<QAction>("highlightYesItem"); }
  QAction* highlightNoItem() const { return named<QAction>("highlightNoItem"); }
  QAction* easyItem() const { return named<QAction>("easyItem"); }
  QAction* challengingItem() const { return named<QAction>("challengingItem"); }
  QAction* choosePropertiesItem() const { return named<QAction>("choosePropertiesItem"); }
  // Each size has a getter of its own without parameters, so it fits ControlLookup<QAction> and
  // can stand in a table of test cases as &WindowControls::size5Item.
  QAction* size5Item() const { return named<QAction>("size5Item"); }
  QAction* size7Item() const { return named<QAction>("size7Item"); }
  QAction* size11Item() const { return named<QAction>("size11Item"); }
  QAction* size13Item() const { return named<QAction>("size13Item"); }
  QAction* size17Item() const { return named<QAction>("size17Item"); }
  QAction* size19Item() const { return named<QAction>("size19Item"); }
  QAction* size23Item() const { return named<QAction>("size23Item"); }
  QAction* size29Item() const { return named<QAction>("size29Item"); }
  QAction* largerSizeItem() const { return named<QAction>("largerSizeItem"); }

 protected:
  // The window the controls are looked up in.
  virtual const QObject& controlsWindow() const = 0;
  // Tells of a control the window lacks; the program ends right after, since
  // every caller would go on with a null pointer.
  virtual void reportMissingControl(const std::string& what) const = 0;

 private:
  // The control the window keeps under a member name, by its object name.
  template <class Control>
  Control* named(const char* memberName) const {
    const char* objectName = objectNameOf(memberName);
    // Must come before the search. A null name would become a null QString, which findChild takes
    // as no name at all, and it would return some control of the right type, whichever it met
    // first.
    if (objectName == nullptr) {
      reportMissingControl(std::string("the window's table has no row for ") + memberName);
      // abort runs no destructors and need not flush open streams, so reportMissingControl has to
      // have its text written out by the time it returns.
      std::abort();
    }
    return found<Control>(objectName);
  }
  template <class Control>
  Control* found(const char* objectName) const {
    // findChild is const yet returns a pointer to a non-const object, which is how these const
    // getters hand out controls a test can change. It matches the exact name and the type, derived
    // classes included. If two objects match, one is returned and the other goes unnoticed.
    auto* control = controlsWindow().findChild<Control*>(QString::fromLatin1(objectName));
    if (control == nullptr) {
      // Reached both when no object has the name and when the one that has it is of another type.
      // The message names the requested type: found<QLabel>("total") would report: the window has
      // no QLabel named "total".
      reportMissingControl(std::string("the window has no ") + Control::staticMetaObject.className() +
                           " named \"" + objectName + "\"");
      std::abort();
    }
    // The pointer is only borrowed: the caller must not delete the control, and must not use the
    // pointer once the window has destroyed it.
    return control;
  }
};

// A control as tables of test cases name it: the look-up that finds it.
template <class Control>
using ControlLookup = Control* (WindowControls::*)() const;

}  // namespace velmora::test
