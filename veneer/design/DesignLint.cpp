/*
 * Looks through a loaded design for things that read without an error but probably do not work,
 * and returns them as warnings. LintDesign has WalkDesign gather the records, keys, actions and
 * states with their 1-based lines, then runs the checks over that walk and the loaded objects. The
 * walk tells what the text says and where; the loaded design tells which object or state a name
 * finds. The checks only append to one shared list and do not read each other's warnings, and a
 * stable sort at the end brings the list into line order.
 */
#include "design/DesignLint.h"

#include <QFileInfo>
#include <QHash>
#include <QRect>
#include <QSet>
#include <algorithm>
#include <optional>

#include "base/DesignErrors.h"
#include "base/ValueForms.h"
#include "design/DesignFiles.h"
#include "design/DesignLintWalk.h"
#include "design/StateRequest.h"
#include "objects/DesignKeys.h"
#include "objects/DesignKinds.h"
#include "objects/TBButton.h"
#include "objects/TBEdit.h"
#include "objects/TBLabel.h"
#include "objects/TBMainDialog.h"
#include "objects/TBMainWeb.h"
#include "objects/TBPanel.h"
#include "objects/TDesignHost.h"
#include "skin/FineImages.h"
#include "skin/KUtilities.h"
#include "skin/PictureLoader.h"
#include "skin/UKelFrame.h"

namespace {

const QLatin1String kMainDialog("Main Dialog");
const QLatin1String kMainWeb("Main Web");

// What the checks share. It holds references only, so it must not outlive the design, the walk and
// the list it was made from; Warn can be const because it changes the list, not this struct.
struct TLint {
  const TDesignHost& design;
  const TLintDesign& walk;
  QList<TLintWarning>& warnings;

  void Warn(int line, const QString& text) const { warnings.append({line, text}); }
};

// Compares the class itself, so a record of a derived class does not match, and neither does a
// kind without an object class.
template <class T>
bool IsKind(const TLintRecord& record) {
  return record.kind->objectClass == &T::staticMetaObject;
}

// A file named on several lines is reported at each of them. A folder of that name does not count
// as found.
void CheckFiles(const TLint& lint) {
  for (const TNamedFile& file : NamedFiles(lint.walk, lint.design.Folders))
    if (!QFileInfo(file.path).isFile())
      lint.Warn(file.line,
                QStringLiteral("%1 %2 is not found")
                    .arg(QLatin1String(file.sound ? "sound" : "image"), ValueInMessage(file.name)));
}

// An @2x sibling that the browser leaves aside: the image is drawn scaled.
void CheckFineSiblings(const TLint& lint) {
  for (const TNamedFile& file : NamedFiles(lint.walk, lint.design.Folders)) {
    if (file.sound) continue;
    const QImage image = LoadPicture(file.path);
    // Without a picture there is no size to compare the sibling with; a missing file has its
    // warning from CheckFiles.
    if (image.isNull()) continue;
    const TFineSibling sibling = ReadFineSibling(file.path, image.size(), lint.design.Folders);
    if (!sibling.problem.isEmpty())
      lint.Warn(file.line, QStringLiteral("image %1 %2")
                               .arg(ValueInMessage(FineSiblingName(file.name)), sibling.problem));
  }
}

// Both names are compared with their letter case, so "main dialog" switches no state here, just as
// it runs nothing in the browser.
bool SwitchesState(const TLintAction& action) {
  return action.target == kMainDialog && (action.command == QLatin1String("Set State") ||
                                          action.command == QLatin1String("Change State"));
}

// A parameter with a placeholder may name any state when it runs.
bool NamesStateWhenRun(const QString& parameter) {
  return parameter.contains(QLatin1String("<_"));
}

// The main dialog or the main web view named in another letter case: the
// browser takes these two targets only as written, so the action never runs.
QString SpecialTargetMiswritten(const QString& target) {
  // "main dialog" gives "Main Dialog", while "Main Dialog" itself and unrelated names give an
  // empty string.
  for (const QLatin1String special : {kMainDialog, kMainWeb})
    if (target != special && target.compare(special, Qt::CaseInsensitive) == 0) return special;
  return QString();
}

void CheckActions(const TLint& lint) {
  for (const TLintRecord& record : lint.walk.records)
    for (const TLintAction& action : record.actions) {
      const bool fixed = action.target == kMainDialog || action.target == kMainWeb;
      // This comes before the object lookup so that a miswritten target gets this one warning,
      // which names the right spelling, and no second one.
      if (const QString special = SpecialTargetMiswritten(action.target); !special.isEmpty()) {
        lint.Warn(action.line,
                  QStringLiteral("the target %1 runs nothing: only \"%2\" as written names it")
                      .arg(ValueInMessage(action.target), special));
        continue;
      }
      // An empty target is passed over, and the two fixed targets need no lookup.
      if (!action.target.isEmpty() && !fixed && !lint.design.FindObject(action.target))
        lint.Warn(
            action.line,
            QStringLiteral("the target %1 names no object").arg(ValueInMessage(action.target)));
      if (!SwitchesState(action) || NamesStateWhenRun(action.parameter)) continue;
      const QString name = StateNameOf(action.parameter);
      if (!lint.design.States.Find(name))
        lint.Warn(
            action.line,
            QStringLiteral("\"%1\" names no state: %2").arg(action.command, ValueInMessage(name)));
    }
}

// The states the main dialog's records name for the start and the toolbar.
QList<TLintKey> StateKeys(const TLint& lint) {
  // Records inside states are kept too, so a state that changes one of these keys counts as naming
  // a state.
  QList<TLintKey> keys;
  for (const TLintRecord& record : lint.walk.records)
    if (IsKind<TBMainDialog>(record))
      for (const TLintKey& key : record.keys)
        if (key.key == QLatin1String("NormalState") || key.key == QLatin1String("PoppedState"))
          keys << key;
  return keys;
}

void CheckStateKeys(const TLint& lint) {
  // An empty value names no state and is left alone; it is not a wrong name.
  for (const TLintKey& key : StateKeys(lint))
    if (!key.value.isEmpty() && !lint.design.States.Find(StateNameOf(key.value)))
      lint.Warn(key.line, QStringLiteral("%1 names no state: %2")
                              .arg(key.key, ValueInMessage(StateNameOf(key.value))));
}

void CheckReachable(const TLint& lint) {
  QSet<const TBState*> reached;
  // A name that finds nothing adds a null pointer, which does no harm: the set is only asked about
  // states that exist.
  for (const TLintKey& key : StateKeys(lint))
    reached << lint.design.States.Find(StateNameOf(key.value));
  for (const TLintRecord& record : lint.walk.records)
    for (const TLintAction& action : record.actions) {
      if (!SwitchesState(action)) continue;
      if (NamesStateWhenRun(action.parameter)) return;  // any state may be reached
      reached << lint.design.States.Find(StateNameOf(action.parameter));
    }
  const TNamedList<TBState>& states = lint.design.States;
  // State i of the loaded design is matched with state i of the walk, which gives its line, so
  // both lists must keep the order of the file. The second bound guards the walk's list should it
  // be shorter.
  for (int i = 0; i < states.Count() && i < lint.walk.states.size(); ++i) {
    const TLintState& state = lint.walk.states[i];
    // Looking a state up by its own name shows whether it can be switched to. With states A, B, A
    // the third finds the first, a different object, and is reported as a second one.
    const TBState* first = states.Find(states.Name(i));
    if (first != states.Object(i))
      lint.Warn(state.line, QStringLiteral("a second state named %1: only the first is switched to")
                                .arg(ValueInMessage(state.name)));
    else if (!reached.contains(first))
      lint.Warn(state.line,
                QStringLiteral("nothing switches to the state %1").arg(ValueInMessage(state.name)));
  }
}

// The main dialog and the main web view have their names before anything
// is read; every other kind's records name the objects they make.
bool MakesNamedObjects(const TLintRecord& record) {
  // Kinds without an object class make no object, so their names cannot clash.
  return record.kind->objectClass && !IsKind<TBMainDialog>(record) && !IsKind<TBMainWeb>(record);
}

void CheckNames(const TLint& lint) {
  QHash<QString, int> first{{QString(kMainDialog).toCaseFolded(), 0},
                            {QString(kMainWeb).toCaseFolded(), 0}};
  for (const TLintRecord& record : lint.walk.records) {
    if (record.inState || !MakesNamedObjects(record)) continue;
    for (const TLintKey& key : record.keys) {
      if (key.key != QLatin1String("Name")) continue;
      const QString folded = key.value.toCaseFolded();
      const auto taken = first.constFind(folded);
      if (taken == first.constEnd())
        first.insert(folded, key.line);
      else if (*taken == 0)
        lint.Warn(key.line, QStringLiteral("%1 is the name of a fixed object, which wins")
                                .arg(ValueInMessage(key.value)));
      else
        lint.Warn(key.line, QStringLiteral("the name %1 is taken by line %2, which wins")
                                .arg(ValueInMessage(key.value))
                                .arg(*taken));
    }
  }
}

// An edit has its field from its "Style" line on; what acts on the field
// before that acts on nothing.
void CheckEditKeysBeforeStyle(const TLint& lint) {
  // The keys that act on the field. Other keys may stand before the Style line without a warning;
  // in a record with no Style line, each of these keys is reported.
  static const QSet<QString> control = {
      QStringLiteral("Parent"),    QStringLiteral("ZOrder"),     QStringLiteral("Visible"),
      QStringLiteral("Alignment"), QStringLiteral("ThreeD"),     QStringLiteral("Fontname"),
      QStringLiteral("Fontcolor"), QStringLiteral("Fontheight"), QStringLiteral("Fontstyle")};
  for (const TLintRecord& record : lint.walk.records) {
    if (record.inState || !IsKind<TBEdit>(record)) continue;
    for (const TLintKey& key : record.keys) {
      if (key.key == QLatin1String("Style")) break;
      if (control.contains(key.key))
        lint.Warn(key.line,
                  QStringLiteral("%1 before the edit's Style line does nothing").arg(key.key));
    }
  }
}

// The skin a control with this parent stands on, or nothing.
std::optional<QSize> SkinOf(const TLint& lint, const QString& parent) {
  // The parent is looked up among the loaded objects, so its bitmap is the one the design ended up
  // with. An unknown parent or one of another class has no skin to measure against.
  const TBKel* object = lint.design.FindObject(parent);
  QString bitmap;
  if (const auto* dialog = qobject_cast<const TBMainDialog*>(object))
    bitmap = dialog->Bitmap;
  else if (const auto* panel = qobject_cast<const TBPanel*>(object))
    bitmap = panel->Bitmap;
  else
    return std::nullopt;
  const TBitmap32* skin = GetMedia(MediaList, bitmap, lint.design.Folders);
  return QSize(skin->Width(), skin->Height());
}

QString KeyValue(const TLintRecord& record, const char* name) {
  QString value;
  for (const TLintKey& key : record.keys)
    if (key.key == QLatin1String(name)) value = key.value;  // the last wins
  return value;
}

// A place or size as the record gives it; 0 where it gives none.
int ExtentOf(const TLintRecord& record, const char* name) {
  try {
    return StrToExtent(KeyValue(record, name));
  } catch (const EConvertError&) {
    // A missing key gives an empty string, which is no integer, so it ends up here in the same way
    // as a malformed value like "12px".
    return 0;
  }
}

// Buttons take their normal image's size; labels their designed one.
void CheckPlacement(const TLint& lint) {
  for (const TLintRecord& record : lint.walk.records) {
    const bool button = IsKind<TBButton>(record);
    if (record.inState || (!button && !IsKind<TBLabel>(record))) continue;
    const std::optional<QSize> skin = SkinOf(lint, KeyValue(record, "Parent"));
    // On a skin without area every control would seem to lie outside.
    if (!skin || skin->isEmpty()) continue;
    QSize size;
    if (button) {
      // The path must go through ImagePath, since button images are read from the program's
      // folder.
      const TBitmap32* image =
          GetMedia(MediaList, TKelButton::ImagePath(KeyValue(record, "Mask"), lint.design.Folders),
                   lint.design.Folders);
      size = QSize(image->Width(), image->Height());
    } else {
      size = QSize(ExtentOf(record, "Width"), ExtentOf(record, "Height"));
    }
    const QRect bounds(ExtentOf(record, "Left"), ExtentOf(record, "Top"), size.width(),
                       size.height());
    // An empty size says nothing about the place, and one shared pixel is enough to pass. On a
    // skin 400 wide, a button 50 wide at left 400 covers columns 400 to 449 and is reported; at
    // left 399 it still shares column 399, provided the rows overlap too.
    if (bounds.isEmpty() || bounds.intersects(QRect(QPoint(), *skin))) continue;
    lint.Warn(record.line, QStringLiteral("%1 %2 lies wholly outside its skin of %3x%4")
                               .arg(QLatin1String(button ? "button" : "label"),
                                    ValueInMessage(KeyValue(record, "Name")))
                               .arg(skin->width())
                               .arg(skin->height()));
  }
}

}  // namespace

QList<TLintWarning> LintDesign(const TDesignHost& design, const TDesignLines& lines) {
  const TLintDesign walk = WalkDesign(design, lines);
  QList<TLintWarning> warnings;
  const TLint lint{design, walk, warnings};
  // Keys a kind does not know, from the kinds' own key tables.
  for (const TUnknownKey& unknown : FindUnknownKeys(lines))
    warnings.append({unknown.line + 1, UnknownKeyReason(unknown)});
  // The checks are held as plain function pointers of one deduced type, so a new one must take a
  // const TLint& and return nothing.
  for (auto check : {CheckFiles, CheckFineSiblings, CheckActions, CheckStateKeys, CheckReachable,
                     CheckNames, CheckEditKeysBeforeStyle, CheckPlacement})
    check(lint);
  // Stable, so that warnings on the same line stay in the order they were found: unknown keys
  // first, then the checks as listed.
  std::stable_sort(warnings.begin(), warnings.end(),
                   [](const TLintWarning& a, const TLintWarning& b) { return a.line < b.line; });
  return warnings;
}
