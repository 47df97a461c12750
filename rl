aereceiver: serving org.appframework.AppleEvents.app_45795456
