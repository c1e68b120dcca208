// The window's controls, menus and menu items under the names the tests and
// benchmarks give them. The window keeps them to itself; what it shows of
// them is each one's object name, the name column of its table
// (window_description.cpp), so each is looked up by that name, here and
// nowhere else.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QObject>
#include <QString>

#include <cstdlib>
#include <string>

#include "window/controls.h"

namespace velmora::test {

class WindowControls {
 public:
  virtual ~WindowControls() = default;

  ClientArea* clientArea() const { return named<ClientArea>("clientArea"); }
  // Main page.
  QLabel* randomStartCountLabel() const { return named<QLabel>("Label20"); }
  QLabel* sizeLabel() const { return named<QLabel>("Label2"); }
  QLabel* printCountLabel() const { return named<QLabel>("Label1"); }
  QLabel* startNumberLabel() const { return named<QLabel>("Label9"); }
  QLabel* distanceLabel() const { return named<QLabel>("Label10"); }
  QLabel* lastNumberLabel() const { return named<QLabel>("Label18"); }
  QLabel* countingQuestionLabel() const { return named<QLabel>("Label4"); }
  QLabel* fundamentalSquaresLabel() const { return named<QLabel>("Label3"); }
  QLabel* shiftedSquaresLabel() const { return named<QLabel>("Label5"); }
  QLabel* rotatedSquaresLabel() const { return named<QLabel>("Label6"); }
  QLabel* completeSquaresCountLabel() const { return named<QLabel>("Label7"); }
  QLabel* blankCountLabel() const { return named<QLabel>("Label8"); }
  QLabel* magicTotalLabel() const { return named<QLabel>("Label11"); }
  QLabel* largerThanPageLabel() const { return named<QLabel>("Label19"); }
  TextBox* randomStartCountBox() const { return named<TextBox>("Text7"); }
  TextBox* sizeBox() const { return named<TextBox>("Text2"); }
  TextBox* printCountBox() const { return named<TextBox>("Text1"); }
  TextBox* startNumberBox() const { return named<TextBox>("text4"); }
  TextBox* distanceBox() const { return named<TextBox>("Text5"); }
  TextBox* blankCountBox() const { return named<TextBox>("Text3"); }
  CheckBox* randomStartBox() const { return named<CheckBox>("Check1"); }
  CheckBox* fillPageBox() const { return named<CheckBox>("Check12"); }
  CommandButton* createButton() const { return named<CommandButton>("Command1"); }
  CommandButton* infoButton() const { return named<CommandButton>("Command2"); }
  CommandButton* practiceButton() const { return named<CommandButton>("Command4"); }
  // Properties page.
  QLabel* propertiesHeading() const { return named<QLabel>("Label22"); }
  QLabel* fiveByFiveHeading() const { return named<QLabel>("Label21"); }
  CheckBox* mainLinesBox() const { return named<CheckBox>("Check2"); }
  CheckBox* allDiagonalsBox() const { return named<CheckBox>("Check3"); }
  CheckBox* onlyMainCrossDiagonalsBox() const { return named<CheckBox>("Check4"); }
  CheckBox* allCrossDiagonalsBox() const { return named<CheckBox>("Check5"); }
  CheckBox* onlyMainCrossLinesBox() const { return named<CheckBox>("Check6"); }
  CheckBox* allCrossLinesBox() const { return named<CheckBox>("Check7"); }
  CheckBox* onlyMainScatteredCrossDiagonalsBox() const { return named<CheckBox>("Check8"); }
  CheckBox* allScatteredCrossDiagonalsBox() const { return named<CheckBox>("Check9"); }
  CheckBox* onlyMainScatteredCrossLinesBox() const { return named<CheckBox>("Check10"); }
  CheckBox* allScatteredCrossLinesBox() const { return named<CheckBox>("Check11"); }
  CommandButton* doneButton() const { return named<CommandButton>("Command6"); }
  PictureBox* crossDiagonalsPicture() const { return named<PictureBox>("Picture3"); }
  PictureBox* crossLinesPicture() const { return named<PictureBox>("Picture6"); }
  PictureBox* scatteredCrossDiagonalsPicture() const { return named<PictureBox>("Picture5"); }
  PictureBox* scatteredCrossLinesPicture() const { return named<PictureBox>("Picture4"); }
  // Information page.
  QLabel* magicSquareHeading() const { return named<QLabel>("Label12"); }
  QLabel* magicSquareText() const { return named<QLabel>("Label13"); }
  QLabel* completeSquareHeading() const { return named<QLabel>("Label14"); }
  QLabel* completeSquareText() const { return named<QLabel>("Label15"); }
  QLabel* majorDiagonalCaption() const { return named<QLabel>("Label16"); }
  QLabel* minorDiagonalCaption() const { return named<QLabel>("Label17"); }
  CommandButton* backButton() const { return named<CommandButton>("Command3"); }
  PictureBox* majorDiagonalPicture() const { return named<PictureBox>("Picture1"); }
  PictureBox* minorDiagonalPicture() const { return named<PictureBox>("Picture2"); }
  // The practice answer box and the two spare boxes.
  TextBox* answerBox() const { return named<TextBox>("Text6"); }
  TextBox* firstSpareBox() const { return named<TextBox>("Text34"); }
  TextBox* secondSpareBox() const { return named<TextBox>("Text35"); }
  // The menus and their items.
  QMenu* optionsMenu() const { return named<QMenu>("options2"); }
  QMenu* runMenu() const { return named<QMenu>("options1"); }
  QMenu* printOptionsMenu() const { return named<QMenu>("printoptions"); }
  QMenu* puzzleModeMenu() const { return named<QMenu>("puzzlemode"); }
  QMenu* sizeMenu() const { return named<QMenu>("size"); }
  QMenu* highlightMenu() const { return named<QMenu>("answers"); }
  QMenu* difficultyMenu() const { return named<QMenu>("difficulty"); }
  QAction* quitItem() const { return named<QAction>("quit"); }
  QAction* abortPrintingItem() const { return named<QAction>("aprinting"); }
  QAction* newSquareItem() const { return named<QAction>("newsquare"); }
  QAction* startOverItem() const { return named<QAction>("startover"); }
  QAction* quitPlayingItem() const { return named<QAction>("qplaying"); }
  QAction* printCompletedItem() const { return named<QAction>("panswers"); }
  QAction* printPuzzlesItem() const { return named<QAction>("ppuzzles"); }
  QAction* printBothItem() const { return named<QAction>("pboth"); }
  QAction* highlightYesItem() const { return named<QAction>("highlighted"); }
  QAction* highlightNoItem() const { return named<QAction>("nhighlighted"); }
  QAction* easyItem() const { return named<QAction>("easy"); }
  QAction* challengingItem() const { return named<QAction>("challenging"); }
  QAction* choosePropertiesItem() const { return named<QAction>("chooseproperties"); }
  QAction* size5Item() const { return named<QAction>("sqr5"); }
  QAction* size7Item() const { return named<QAction>("sqr7"); }
  QAction* size11Item() const { return named<QAction>("sqr11"); }
  QAction* size13Item() const { return named<QAction>("sqr13"); }
  QAction* size17Item() const { return named<QAction>("sqr17"); }
  QAction* size19Item() const { return named<QAction>("sqr19"); }
  QAction* size23Item() const { return named<QAction>("sqr23"); }
  QAction* size29Item() const { return named<QAction>("sqr29"); }
  QAction* largerSizeItem() const { return named<QAction>("larger"); }

 protected:
  // The window the controls are looked up in.
  virtual const QObject& controlsWindow() const = 0;
  // Tells of a control the window lacks; the program ends right after, since
  // every caller would go on with a null pointer.
  virtual void reportMissingControl(const std::string& what) const = 0;

 private:
  template <class Control>
  Control* named(const char* objectName) const {
    auto* control = controlsWindow().findChild<Control*>(QString::fromLatin1(objectName));
    if (control == nullptr) {
      reportMissingControl(std::string("the window has no ") + Control::staticMetaObject.className() +
                           " named \"" + objectName + "\"");
      std::abort();
    }
    return control;
  }
};

// A control as tables of test cases name it: the look-up that finds it.
template <class Control>
using ControlLookup = Control* (WindowControls::*)() const;

}  // namespace velmora::test
