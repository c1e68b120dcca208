// One main for every GUI test program: the real window under Qt's offscreen
// platform, with exactly the platform's known noise silenced.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>

#include <optional>

#include "core/scripted_random.h"
#include "gui_support.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt wants a runtime folder. A test program without one makes its own, and
  // the children that its death tests start run in the folder they inherit:
  // they end through the program's immediate exit, which removes nothing, so
  // a folder of their own would stay behind.
  std::optional<QTemporaryDir> runtimeDir;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    runtimeDir.emplace();
    if (runtimeDir->isValid()) {
      QFile::setPermissions(runtimeDir->path(),
                            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
      qputenv("XDG_RUNTIME_DIR", runtimeDir->path().toUtf8());
    }
  }
  velmora::test::installQuietMessageHandler();
  // Scripted draws are mostly taken inside event handlers, which an
  // exception must not cross.
  velmora::ScriptedRandom::setWhenOutOfDraws(velmora::ScriptedRandom::WhenOutOfDraws::AbortProgram);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
