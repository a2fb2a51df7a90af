/*
 * Turns the key tables of the record kinds into one tab-separated text. DesignSchema queues the
 * tables of the kinds, and TableRows writes the rows of one table while adding the tables nested
 * in it to the same queue. The walk is therefore breadth-first and ends once no new table turns
 * up.
 */
#include "design/DesignSchema.h"

#include <QList>
#include <QStringList>

#include "base/TDesignLines.h"
#include "objects/DesignKeys.h"
#include "objects/DesignKinds.h"

namespace {

// A null list gives an empty cell. A word that matches Within, such as "abc", comes out as
// "...abc...".
QString Words(const TWordList* words) {
  QStringList texts;
  for (const TWord* word = words ? words->first : nullptr; words && word != words->last; ++word) {
    const QString text = QLatin1String(word->text);
    texts << (word->match == TWordMatch::Within ? QStringLiteral("...%1...").arg(text) : text);
  }
  return texts.join(QStringLiteral(", "));
}

QString Row(const QString& kind, const QString& key, const QString& type, const QString& byDefault,
            const QString& words, const QString& says) {
  return QStringList{kind, key, type, byDefault, words, says}.join(QLatin1Char('\t')) +
         QLatin1Char('\n');
}

// The table's rows; its nested tables join the queue after it.
QString TableRows(const TKeyTable& table, QList<const TKeyTable*>& queue) {
  const QString kind = QLatin1String(table.kind);
  QString rows;
  for (const TKeyRule* rule : table.Rules())
    rows += Row(
        kind, QLatin1String(rule->key), QLatin1String(ValueTypeName(rule->type)),
        QLatin1String(rule->byDefault), Words(rule->words),
        QLatin1String(rule->says) + QLatin1String(rule->loadOnly ? " (read at load only)" : ""));
  if (table.sub) {
    rows += Row(kind, QLatin1String(kObjectKey), QStringLiteral("Record"), QString(),
                QLatin1String(table.sub->kind),
                QStringLiteral("opens its %1 record, up to its \"%2\"")
                    .arg(QLatin1String(table.sub->kind), QLatin1String(kRecordEnd)));
  }
  // Either pointer may be null. The contains check lists a nested table once even when several
  // tables share it, and ends the walk if tables nest in each other.
  for (const TKeyTable* nested : {table.sub, table.entry})
    if (nested && !queue.contains(nested)) queue.append(nested);
  return rows;
}

}  // namespace

QString DesignSchema() {
  QString schema =
      Row(QStringLiteral("record"), QStringLiteral("key"), QStringLiteral("type"),
          QStringLiteral("default"), QStringLiteral("words"), QStringLiteral("description"));
  // This list grows while it is walked, hence the loop by index: an append may move its storage
  // and leave iterators dangling.
  QList<const TKeyTable*> queue;
  for (const TDesignKind* kind = DesignKindsBegin(); kind != DesignKindsEnd(); ++kind)
    if (kind->keys) queue.append(kind->keys);
  // The kinds' tables first, then each nested table once, as first met.
  for (int i = 0; i < queue.size(); ++i) schema += TableRows(*queue[i], queue);
  return schema;
}
