#include "TBMainDialog.h"

#include <QHash>

#include "TDesignLines.h"
#include "ValueForms.h"

TBMainDialog::TBMainDialog(TDesignHost& owner) : TBKel(owner) {}

void TBMainDialog::ApplyLine(const QString& line, TReadMode) {
  using M = TBMainDialog;
  static const QHash<QString, int M::*> integers = {
      {QStringLiteral("Top"), &M::Top},           {QStringLiteral("Left"), &M::Left},
      {QStringLiteral("OTop"), &M::OriginTop},    {QStringLiteral("OLeft"), &M::OriginLeft},
      {QStringLiteral("Width"), &M::Width},       {QStringLiteral("Height"), &M::Height},
      {QStringLiteral("ILeft"), &M::InnerLeft},   {QStringLiteral("ITop"), &M::InnerTop},
      {QStringLiteral("IRight"), &M::InnerRight}, {QStringLiteral("IBottom"), &M::InnerBottom}};
  static const QHash<QString, QString M::*> texts = {
      {QStringLiteral("Bitmap"), &M::Bitmap},           {QStringLiteral("StartSound"), &M::StartSound},
      {QStringLiteral("ExitSound"), &M::ExitSound},     {QStringLiteral("NormalState"), &M::NormalState},
      {QStringLiteral("PoppedState"), &M::PoppedState}, {QStringLiteral("Position"), &M::Position}};
  const QString key = KeyOf(line);
  const QString value = ValueOf(line);
  if (const auto field = integers.value(key))
    this->*field = StrToInt(value);
  else if (const auto text = texts.value(key))
    this->*text = value;
  else if (key == QLatin1String("AlwaysOnTop"))
    AlwaysOnTop = StrToBool(value);
}
