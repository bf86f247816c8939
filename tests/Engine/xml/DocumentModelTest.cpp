// The document model: lookups that never yield null pointers, null nodes that
// never change, values and copies.
#include "XmlTestHelpers.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace AdvXMLParser;

namespace
{
// Appends even when an element of that name is already there, so repeated calls build the runs of
// equal names that the lookups below count through.
Element* child(Element* parent, const std::string& name)
{
    return parent->addElement(name);
}
} // namespace

TEST(XmlModel, ElementLookupIsCaseSensitiveAndCountsOnlyMatches)
{
    Document document("R");
    Element* root = document.getRoot();
    Element* lower = child(root, "a");
    Element* upper = child(root, "A");
    // Both lookups use index 0. "A" has to pass over the "a" that stands before it, so letter case
    // alone tells the two apart.
    EXPECT_EQ(upper, root->getElement("A", 0, 1));
    EXPECT_EQ(lower, root->getElement("a", 0, 1));

    Element* x0 = child(root, "x");
    // The text shifts the child positions but not the match index: x1 is the fifth child and still
    // answers to index 1 among the "x" elements.
    root->addText("between");
    Element* x1 = child(root, "x");
    child(root, "x");
    EXPECT_EQ(x0, root->getElement("x"));
    EXPECT_EQ(x1, root->getElement("x", 1, 1));
    // The three "x" elements have the indices 0 to 2, so 3 is the first index past the end.
    EXPECT_TRUE(isNull(root->getElement("x", 3, 1)));
    EXPECT_TRUE(isNull(root->getElement("x", -1, 1)));
    EXPECT_TRUE(isNull(root->getElement("between", 0, 1))) << "a text is no element";

    const std::size_t before = root->children.size();
    // The matches 0 to 2 exist, so 3 and 4 are appended, the child count goes from 6 to 8, and the
    // element returned is the last one added.
    Element* added = root->getOrAddElement("x", 4);
    EXPECT_EQ(before + 2, root->children.size()) << "index 4 among three appends two";
    EXPECT_EQ(added, root->children.back());
    EXPECT_EQ(added, root->getElement("x", 4, 1));
    EXPECT_EQ(root, added->parent);
}

// The null nodes are shared objects, compared here by address. A write that stuck to one would
// turn up in every later failed lookup, so the test calls the writing methods first and checks
// afterwards that the nodes are still empty.
TEST(XmlModel, NullNodesAnswerMissingLookupsAndNeverChange)
{
    Document document("R");
    Element* root = document.getRoot();
    Attribute* missing = root->getAttribute("missing");
    EXPECT_TRUE(isNull(missing));
    EXPECT_TRUE(missing->isEmpty());
    EXPECT_EQ("", missing->getValue());
    EXPECT_EQ(nullAttribute(), nullElement()->getAttribute("missing"));

    // Chained lookups through missing elements stay safe.
    Element* deep = static_cast<Element*>(root->getElement("a")) ;
    EXPECT_TRUE(isNull(deep));
    // Goes on from a missing element to a second missing element, then to its attribute and value.
    // No step needs a check, because the lookups on the null nodes answer with null nodes again
    // and the value is "".
    EXPECT_EQ("", static_cast<Element*>(deep->getElement("b"))->getAttribute("c")->getValue());

    // From here the null nodes are written to. The methods that add something answer with the null
    // node itself, so a caller can go on using the result.
    Element* null = nullElement();
    EXPECT_EQ(nullAttribute(), null->getOrAddAttribute("k"));
    EXPECT_EQ(nullElement(), null->getOrAddElement("x", 2));
    EXPECT_EQ(nullElement(), null->addElement("x"));
    null->addText("t");
    setNodeText(nullAttribute(), "t");
    nullAttribute()->setInt(5);
    nullAttribute()->setDouble(1.5);
    nullAttribute()->setBool(true);
    EXPECT_EQ(nullElement(), null->appendSiblingElement("s"));
    EXPECT_EQ(nullElement(), null->insertElementBefore("s"));
    null->removeFromParent();
    Text* orphan = new Text("kept by the caller");
    // A refused child stays with the caller, who has to delete it; an accepted one would belong to
    // the element.
    EXPECT_FALSE(null->appendChild(orphan));
    delete orphan;
    EXPECT_TRUE(null->attributes.empty());
    EXPECT_TRUE(null->children.empty());
    EXPECT_TRUE(nullAttribute()->children.empty());
    // The null element is its own parent. A walk up through parents therefore meets no null
    // pointer, but it has to stop at isNull() or it goes round for ever.
    EXPECT_EQ(null, null->parent);
    EXPECT_EQ(null, nullAttribute()->parent);

    EXPECT_TRUE(isNull(root->getComment(0)));
    EXPECT_TRUE(isNull(root->getCData(0)));
    EXPECT_TRUE(isNull(root->getPiAt(0)));
    EXPECT_TRUE(isNull(root->getPi("t")));
    EXPECT_TRUE(isNull(root->getChild(7)));
    EXPECT_FALSE(isNull(root));
    // Empty and null are different questions: an attribute just added to a real element may have
    // no value yet, but it is a node of its own.
    EXPECT_FALSE(root->getOrAddAttribute("k")->isEmpty() && isNull(root->getOrAddAttribute("k")));
}

// The threads may be the first to ask for the null nodes at the same moment, and they must still
// get one object between them.
TEST(XmlModel, NullNodesAreTheSameFromEveryThread)
{
    std::vector<const void*> seen(8);
    std::vector<std::thread> threads;
    // Each thread writes its own slot of a vector that already has its full size, so the writes
    // need no lock. The index is captured by value because the loop goes on changing it.
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = nullElement()->getAttribute("x"); });
    // Joining orders the writes before the comparison below; reading the slots earlier would be a
    // race.
    for (std::thread& thread : threads)
        thread.join();
    for (const void* node : seen)
        EXPECT_EQ(static_cast<const void*>(nullAttribute()), node);
}

TEST(XmlModel, TextAndValueOfElementsAttributesAndDocuments)
{
    Element element("e");
    element.addText("  a");
    element.appendChild(new Comment(&element, "b"));
    element.addText("c  ");
    EXPECT_EQ("  ac  ", element.getText()) << "comments are not part of the text";
    // The value differs from the text in two ways: it includes the comment's "b", and it loses the
    // spaces at both ends until preserveSpace is set.
    EXPECT_EQ("abc", element.getValue());
    element.preserveSpace = true;
    EXPECT_EQ("  abc  ", element.getValue());

    Document document;
    document.addText("a\n\n b");
    // In a document's value the run of two line feeds and a space becomes one space, while its
    // text stays empty although it holds a text node.
    EXPECT_EQ("a b", document.getValue());
    EXPECT_EQ("", document.getText());

    EXPECT_EQ("a b", trimSpaces("\t\r\n a b \n"));
    EXPECT_EQ("", trimSpaces(" \t\r\n"));
    // collapseSpaces turns each run into one space but keeps one at either end; trimSpaces cuts
    // the ends off altogether.
    EXPECT_EQ(" a b ", collapseSpaces("\t\ta \r\n b\n"));

    Element withEmptyValue("e");
    Attribute* empty = withEmptyValue.getOrAddAttribute("v");
    EXPECT_TRUE(empty->isEmpty());
    // Emptiness is judged by the child nodes and not by the characters, which keeps v='' apart
    // from an attribute that was never given a value.
    empty->addText("");
    EXPECT_FALSE(empty->isEmpty()) << "an empty value still has one text";
    Element onlyAttributes("e");
    onlyAttributes.getOrAddAttribute("k")->setInt(1);
    EXPECT_TRUE(onlyAttributes.isEmpty()) << "attributes do not count";
}

TEST(XmlModel, RemovingAndInsertingChildren)
{
    Document document("R");
    Element* root = document.getRoot();
    child(root, "x");
    Element* y = child(root, "y");
    Element* secondX = child(root, "x");
    (void)secondX;
    // The index counts the "x" elements: of x, y, x it removes the third child and leaves y at
    // position 1.
    EXPECT_TRUE(root->removeElement("x", 1));
    ASSERT_EQ(2u, root->children.size());
    EXPECT_EQ(y, root->children[1]);
    EXPECT_FALSE(root->removeElement("z", 0));

    // Starting from x, y: "b" takes position 1 and moves y to 2, "c" follows at 3, and the sibling
    // "d" goes to the very end.
    Element* before = y->insertElementBefore("b");
    Element* after = y->insertElementAfter("c");
    Element* last = y->appendSiblingElement("d");
    ASSERT_EQ(5u, root->children.size());
    EXPECT_EQ(before, root->children[1]);
    EXPECT_EQ(y, root->children[2]);
    EXPECT_EQ(after, root->children[3]);
    EXPECT_EQ(last, root->children[4]);

    // An attribute is not among the children: the new element goes to the caller.
    Attribute* attribute = y->getOrAddAttribute("k");
    // Sets up a node whose parent does not list it as a child. With no place to insert at, the new
    // element is returned unattached, so the test owns it and must free it.
    attribute->parent = root;
    std::unique_ptr<Element> loose(attribute->insertElementBefore("loose"));
    EXPECT_EQ(5u, root->children.size());
    attribute->removeFromParent();
    EXPECT_EQ(attribute, y->getAttribute("k")) << "an attribute is not removed as a child";
    // Put back before y is removed, so that the attribute names its real owner again.
    attribute->parent = y;

    // Returns the position after the removed child, here "c", so a loop can remove and go on. A
    // child that is not found gives end().
    auto next = root->removeChild(y);
    EXPECT_EQ(after, *next);
    EXPECT_EQ(root->children.end(), root->removeChild(y)) << "no longer a child";
    after->removeFromParent();
    // Of x, b, y, c, d the two removals leave x, b and d.
    EXPECT_EQ(3u, root->children.size());

    // The position is both input and output: the search starts there and leaves it at the match,
    // or at end() when there is none. It is therefore set back to begin() before the second
    // search.
    NodeContainer::Position position = root->children.begin();
    EXPECT_TRUE(root->findNextNamed("d", position));
    EXPECT_EQ(last, *position);
    position = root->children.begin();
    // "d" exists but is an element, so a search for a text of that name finds nothing: name and
    // type both have to match.
    EXPECT_FALSE(root->findNext("d", TEXT_NODE, position));
    EXPECT_EQ(root->children.end(), position);

    root->removeAllChildren();
    EXPECT_TRUE(root->isEmpty());
}

TEST(XmlModel, CopiesResolveAttributeValuesAndDropSourceState)
{
    auto document = XmlTest::parse("<?xml version='1.1' encoding='latin1'?><!--c--><R k=' a&amp;b ' xml:space='preserve'>"
                                   "<x>1</x>&#x41;&lt;</R>");
    Element* root = document->getRoot();
    // Cloned with the null element as parent, the copy belongs to no tree, and the caller has to
    // delete it.
    std::unique_ptr<Element> copy(static_cast<Element*>(root->clone(nullElement())));
    Attribute* k = copy->getAttribute("k");
    // The source value is text, reference, text. The copy takes the resolved and trimmed value
    // instead, so " a&amp;b " becomes the single text "a&b".
    ASSERT_EQ(1u, k->children.size()) << "a copied attribute holds one text";
    EXPECT_EQ("a&b", k->getText());
    EXPECT_FALSE(copy->preserveSpace);
    EXPECT_EQ(0, copy->line);
    EXPECT_EQ(root->getText(), copy->getText());

    std::unique_ptr<Document> documentCopy(document->clone());
    // The source declared 1.1 and latin1; the copy has the values of a document without a
    // declaration.
    EXPECT_EQ("1.0", documentCopy->version);
    EXPECT_EQ("UTF-8", documentCopy->encoding);
    // The parsed document did find R behind the same comment, so code that needs the copy's root
    // cannot rely on getRoot() here.
    EXPECT_EQ(nullElement(), documentCopy->getRoot()) << "the first child is a comment";
    EXPECT_EQ(2u, documentCopy->children.size());
}

// A name given twice (the parser does not refuse it) copies to one
// attribute in the first one's place with the last one's value.
TEST(XmlModel, ACopyMergesRepeatedAttributeNames)
{
    auto document = XmlTest::parse("<R a='1' b='2' a='3' c='4' b='5'/>");
    std::unique_ptr<Element> copy(static_cast<Element*>(document->getRoot()->clone(nullElement())));
    ASSERT_EQ(3u, copy->attributes.size());
    const char* const names[] = {"a", "b", "c"};
    const char* const values[] = {"3", "5", "4"};
    for (std::size_t index = 0; index < 3; ++index) {
        EXPECT_EQ(names[index], copy->attributes[index]->name);
        EXPECT_EQ(values[index], copy->attributes[index]->getValue());
        // The copied attributes must name the copy as their parent; one that still named the
        // source element would dangle once the source is deleted.
        EXPECT_EQ(copy.get(), copy->attributes[index]->parent);
    }
}

TEST(XmlModel, EntityAndCharacterReferences)
{
    // Without a parent the constructor refuses an unknown name; with one, as for "quiet" below, it
    // builds the node, which has an empty text until it can be resolved.
    EXPECT_THROW(EntityRef("nbsp"), InvalidRefException);
    try {
        EntityRef unknown("nbsp");
    } catch (const InvalidRefException& error) {
        EXPECT_EQ("nbsp", error.entityName);
    }
    EntityRef amp("amp");
    EXPECT_EQ("&", amp.getValue());
    Element parent("p");
    EntityRef quiet(&parent, "nbsp");
    EXPECT_EQ("", quiet.getText());
    EXPECT_FALSE(quiet.resolve());
    // resolve() goes by the name as it is now, so a node that failed before succeeds after being
    // renamed.
    quiet.name = "quot";
    EXPECT_TRUE(quiet.resolve());
    EXPECT_EQ("\"", quiet.getText());

    EXPECT_EQ("A", CharRef(0x41).getText());
    // 0xE9 needs two bytes in UTF-8: its upper bits 00011 give 0xC3 and its lower six, 101001,
    // give 0xA9.
    EXPECT_EQ("\xC3\xA9", CharRef(0xE9).getValue());
    EXPECT_EQ("\xF0\x9F\x98\x80", CharRef(0x1F600).getValue());
    // Surrogates and zero are stored as U+FFFD, the replacement character, so the node never holds
    // a code that cannot be written as UTF-8 text.
    EXPECT_EQ(0xFFFDu, CharRef(0xD800).code) << "a surrogate is no character";
    EXPECT_EQ(0xFFFDu, CharRef(0u).code);
    // A character reference also answers to the entity reference type, so that type alone does not
    // justify a cast to either class.
    EXPECT_TRUE(CharRef(0x41).isType(ENTITY_REFERENCE_NODE));
}

TEST(XmlModel, DeletingAParsedDocumentFreesEverything)
{
    // Run under the sanitizers this would report a leak or double free.
    auto document = XmlTest::parse("<R a='1&amp;'><x b='2'>t<!--c--><?p d?><![CDATA[e]]>&#65;</x></R>");
    // x points into the tree, so it is read before the reset and not touched after it. The text
    // holds one of each kind of node, so that every kind is destroyed.
    Element* x = static_cast<Element*>(document->getRoot()->getElement("x"));
    EXPECT_EQ("2", x->getAttribute("b")->getValue());
    document.reset();
    SUCCEED();
}
