SELECT kolmo_mat.pkg_portal_cotacao__grava($1::bytea, $2::jsonb, $3::jsonb, $4::boolean)
