/*
 * Builds the text of launchers, submenu entries and menu merge files as strings and leaves writing
 * them to the caller. Launcher and submenu values share one escaper for the key=value syntax,
 * while the menu file is XML and escapes its values as such.
 */
#include "DesktopEntry.h"

#include "base/DesktopExec.h"

QString EscapeEntryValue(const QString& value) {
  QString escaped;
  // Only the outermost blanks change: " C:\x y" becomes "\sC:\\x y", its inner blank kept as it
  // is.
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value[i];
    if (c == QLatin1Char('\\'))
      escaped += QLatin1String("\\\\");
    else if (c == QLatin1Char('\n'))
      escaped += QLatin1String("\\n");
    else if (c == QLatin1Char('\t'))
      escaped += QLatin1String("\\t");
    else if (c == QLatin1Char('\r'))
      escaped += QLatin1String("\\r");
    // Readers drop blanks at either end of a value unless they are escaped.
    else if (c == QLatin1Char(' ') && (i == 0 || i == value.size() - 1))
      escaped += QLatin1String("\\s");
    else
      escaped += c;
  }
  return escaped;
}

QString ApplicationEntryText(const QString& name, const QString& program,
                             const QStringList& arguments, const QString& workingFolder,
                             const QString& icon) {
  QStringList exec{QuoteExecArgument(program)};
  for (const QString& argument : arguments) exec << QuoteExecArgument(argument);
  // Exec is encoded twice: each word is quoted for the command line first, then the joined line is
  // escaped as a value. A reader undoes these in reverse, so the order must stay.
  QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=") +
                 EscapeEntryValue(name) + QLatin1String("\nExec=") +
                 EscapeEntryValue(exec.join(QLatin1Char(' '))) + QLatin1String("\nPath=") +
                 EscapeEntryValue(workingFolder) + QLatin1Char('\n');
  // Without an icon the key is left out altogether, not written empty.
  if (!icon.isEmpty()) text += QLatin1String("Icon=") + EscapeEntryValue(icon) + QLatin1Char('\n');
  return text;
}

QString DirectoryEntryText(const QString& name) {
  return QStringLiteral("[Desktop Entry]\nType=Directory\nName=") + EscapeEntryValue(name) +
         QLatin1Char('\n');
}

QString MenuMergeText(const QString& name, const QString& directoryFile,
                      const QStringList& desktopIds) {
  QString text = QStringLiteral(
      "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
      " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
      "<Menu>\n  <Name>Applications</Name>\n  <Menu>\n");
  // Names may hold XML's special characters: "Tools & Games" is written as "Tools &amp; Games".
  text += QLatin1String("    <Name>") + name.toHtmlEscaped() + QLatin1String("</Name>\n");
  text += QLatin1String("    <Directory>") + directoryFile.toHtmlEscaped() +
          QLatin1String("</Directory>\n    <Include>\n");
  for (const QString& id : desktopIds)
    text += QLatin1String("      <Filename>") + id.toHtmlEscaped() + QLatin1String("</Filename>\n");
  return text + QLatin1String("    </Include>\n  </Menu>\n</Menu>\n");
}
