/*
 * Builds the JavaScript that replays a journal of document edits in the web view. editPatchScript
 * turns the text and attribute changes into JSON, leaving out event attributes and META changes.
 * It then splices that JSON into kScript as the argument of a function that relies on findText,
 * findElement and viewText from the surrounding lookup script. The script checks every change
 * against the page first and applies them only if all of them match.
 */
#include "blocks/ui/edit_patch_script.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "blocks/ui/view_lookup_script.h"

namespace tolvane::ui {
namespace {

using html::EditJournal;

// Event attributes do nothing while the page's scripts are off, and META content is no text on view.
bool shownInView(const EditJournal::AttributeChange& change) {
  return !change.name.starts_with("on") && change.element.tag != "META";
}

QJsonValue optionalText(const std::optional<std::string>& text) {
  // A missing attribute travels as JSON null: as the after value it makes the script remove the
  // attribute, and as the before value it matches getAttribute's null for an absent attribute.
  return text ? QJsonValue(QString::fromStdString(*text)) : QJsonValue(QJsonValue::Null);
}

// Every node is found and checked before the first one changes: all edits or none.
constexpr char kScript[] = R"JS(
(function (edits) {
  var texts = [];
  for (var edit of edits.texts) {
    var node = findText(edit.before);
    if (!node) return false;
    texts.push([node, viewText(node, edit.after)]);
  }
  var attributes = [];
  for (var edit of edits.attributes) {
    var element = findElement(edit.element);
    if (!element || element.getAttribute(edit.name) !== edit.before) return false;
    attributes.push([element, edit]);
  }
  texts.forEach(function (change) { change[0].data = change[1]; });
  attributes.forEach(function (change) {
    if (change[1].after === null) change[0].removeAttribute(change[1].name);
    else change[0].setAttribute(change[1].name, change[1].after);
  });
  return true;
})(%1)
)JS";

}  // namespace

QString editPatchScript(const EditJournal::Changes& changes) {
  QJsonArray texts;
  for (const EditJournal::TextChange& change : changes.texts)
    texts.append(
        QJsonObject{{"before", toJson(change.before)}, {"after", QString::fromStdString(change.after)}});
  QJsonArray attributes;
  for (const EditJournal::AttributeChange& change : changes.attributes)
    if (shownInView(change))
      attributes.append(QJsonObject{{"element", toJson(change.element)},
                                    {"name", QString::fromStdString(change.name)},
                                    {"before", optionalText(change.before)},
                                    {"after", optionalText(change.after)}});
  const QJsonObject edits{{"texts", texts}, {"attributes", attributes}};
  // The compact JSON object takes the place of %1, becoming the argument of the function.
  return QString::fromLatin1(kScript).arg(
      QString::fromUtf8(QJsonDocument(edits).toJson(QJsonDocument::Compact)));
}

}  // namespace tolvane::ui
