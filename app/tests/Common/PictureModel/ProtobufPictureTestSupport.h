#pragma once

#include "Common/PictureModel/InfraredImage.h"

#include "AppTestSupport.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/testsupport/OrvelPictureFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace calorix::picturetest {

// A folder of protobuf-kind pictures written by the fixture writer.
class ProtobufPictureFolder {
public:
    QString path(const QString& name) const { return m_folder + QLatin1Char('/') + name; }
    QString write(const QString& name, const QByteArray& bytes) const
    {
        apptest::writeFile(path(name), bytes);
        return path(name);
    }
    QString write(const QString& name, const OrvelProto::OrvelIrImageData& message) const
    {
        return write(name, testsupport::makeOrvelPictureFile(message));
    }

private:
    testsupport::TempDir m_temporary;
    const QString m_folder = QString::fromStdString(m_temporary.path());
};

// Models of the catalogue's module tables.
inline std::string moduleSeriesModel()
{
    return *catalogue::models(ModelList::ProtobufB).begin();
}
inline std::string plainModuleModel()
{
    // A family-2 module that is no small module.
    return *catalogue::models(ModelList::ProtobufC).begin();
}

// The message of a protobuf-kind file; fails the test when there is none.
inline OrvelProto::OrvelIrImageData storedMessage(const QString& path, int* frontSize = nullptr)
{
    OrvelProto::OrvelIrImageData message;
    EXPECT_TRUE(testsupport::readOrvelMessage(apptest::readFile(path), &message, frontSize)) << path.toStdString();
    return message;
}

} // namespace calorix::picturetest
