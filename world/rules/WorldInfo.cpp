/*
 * Reads one world's header, either from a file or from a record that is already parsed. Both
 * constructors go through ReadRecord, which takes the record's own name as the id, six child texts
 * and the names of the "Features" children. HasFeature and HasAllFeatures answer from that
 * features list.
 */
#include "world/rules/WorldInfo.h"

#include "foundation/datatree/Document.h"
#include "foundation/datatree/Node.h"
#include "world/rules/NodeValues.h"

WorldInfo::WorldInfo(Directory* folder, FileEntry* file) : folder(folder)
{
    // A null file leaves every value empty; only the folder is set.
    if (!file)
        return;
    Document document(*file);
    // Only the document's first record is read. A document with no records gives an empty header.
    ReadRecord(document.ChildCount() > 0 ? document.Child(0) : nullptr);
}

WorldInfo::WorldInfo(Directory* folder, const Node* record) : folder(folder)
{
    ReadRecord(record);
}

void WorldInfo::ReadRecord(const Node* record)
{
    if (!record)
        return;
    id.Assign(record->GetName());
    name.Assign(ChildText(record, "Name"));
    description.Assign(ChildText(record, "Description"));
    version.Assign(ChildText(record, "Version"));
    author.Assign(ChildText(record, "Author"));
    date.Assign(ChildText(record, "Date"));
    language.Assign(ChildText(record, "Language"));
    const Node* featureNode = record->FindChild("Features");
    for (u16 i = 0; featureNode && i < featureNode->ChildCount(); i++)
        features.Add(featureNode->Child(i)->GetName());
}

bool WorldInfo::HasFeature(const char* feature) const
{
    if (!feature)
        return false;
    return features.Contains(feature);
}

bool WorldInfo::HasAllFeatures(const Node* node) const
{
    for (u16 i = 0; node && i < node->ChildCount(); i++)
        if (!HasFeature(node->Child(i)->GetName()))
            return false;
    return true;
}
